object F_MsgRegraNaoLocalizada: TF_MsgRegraNaoLocalizada
  Left = 0
  Top = 0
  Caption = 'ATENÇÃO'
  ClientWidth = 560
  ClientHeight = 420
  BorderStyle = bsDialog
  Position = poDesktopCenter
  object pnTop: TPanel
    Left = 0
    Top = 0
    Width = 560
    Height = 150
    BevelOuter = bvNone
    Enabled = False
    object Image1: TImage
      Left = 10
      Top = 8
      Width = 32
      Height = 32
    end
    object lblMensagem: TLabel
      Left = 52
      Top = 12
      Width = 496
      Height = 30
      WordWrap = True
      Caption = 'Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto.'
    end
    object gbItem: TGroupBox
      Left = 8
      Top = 50
      Width = 544
      Height = 94
      Caption = ' Ítem da Nota Entrada '
      object lblDataEntrada: TLabel
        Left = 10
        Top = 20
        Caption = 'Data Entrada'
      end
      object edtDataEntrada: TEdit
        Left = 96
        Top = 16
        Width = 90
        Height = 21
        ReadOnly = True
        TabStop = False
      end
      object lblCategoria: TLabel
        Left = 10
        Top = 44
        Caption = 'Categoria'
      end
      object edtCategoria: TEdit
        Left = 96
        Top = 40
        Width = 60
        Height = 21
        ReadOnly = True
        TabStop = False
      end
      object edtNomeCategoria: TEdit
        Left = 160
        Top = 40
        Width = 370
        Height = 21
        ReadOnly = True
        TabStop = False
      end
      object lblProduto: TLabel
        Left = 10
        Top = 68
        Caption = 'Produto'
      end
      object edtProduto: TEdit
        Left = 96
        Top = 64
        Width = 60
        Height = 21
        ReadOnly = True
        TabStop = False
      end
      object edtNomeProduto: TEdit
        Left = 160
        Top = 64
        Width = 370
        Height = 21
        ReadOnly = True
        TabStop = False
      end
    end
  end
  object gbICMS: TGroupBox
    Left = 8
    Top = 150
    Width = 544
    Height = 96
    Caption = ' Regra de ICMS não localizada '
    object lblUFOrigem: TLabel
      Left = 10
      Top = 20
      Caption = 'UF Origem'
    end
    object edtUFOrigem: TEdit
      Left = 96
      Top = 16
      Width = 40
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object lblUFDestino: TLabel
      Left = 160
      Top = 20
      Caption = 'UF Destino'
    end
    object edtUFDestino: TEdit
      Left = 236
      Top = 16
      Width = 40
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object lblNatureza: TLabel
      Left = 10
      Top = 44
      Caption = 'Natureza'
    end
    object DBEdit6: TEdit
      Left = 96
      Top = 40
      Width = 160
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object lblEnquadramentoICMS: TLabel
      Left = 270
      Top = 44
      Caption = 'Enquadramento'
    end
    object DBEdit7: TEdit
      Left = 366
      Top = 40
      Width = 164
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object lblNCMICMS: TLabel
      Left = 10
      Top = 68
      Caption = 'NCM'
    end
    object edtNCMICMS: TEdit
      Left = 96
      Top = 64
      Width = 100
      Height = 21
      ReadOnly = True
      TabStop = False
    end
  end
  object gbIPI: TGroupBox
    Left = 8
    Top = 246
    Width = 544
    Height = 72
    Caption = ' Regra de IPI não localizada '
    object lblFornecedorIPI: TLabel
      Left = 10
      Top = 20
      Caption = 'Fornecedor'
    end
    object edtFornecedorIPI: TEdit
      Left = 96
      Top = 16
      Width = 60
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object edtRazaoSocialIPI: TEdit
      Left = 160
      Top = 16
      Width = 370
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object lblNCMIPI: TLabel
      Left = 10
      Top = 44
      Caption = 'NCM'
    end
    object edtNCMIPI: TEdit
      Left = 96
      Top = 40
      Width = 100
      Height = 21
      ReadOnly = True
      TabStop = False
    end
  end
  object gbPISCOFINS: TGroupBox
    Left = 8
    Top = 318
    Width = 544
    Height = 72
    Caption = ' Regra de PIS/COFINS não localizada '
    object lblFornecedorPISCOFINS: TLabel
      Left = 10
      Top = 20
      Caption = 'Fornecedor'
    end
    object edtFornecedorPISCOFINS: TEdit
      Left = 96
      Top = 16
      Width = 60
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object edtRazaoSocialPISCOFINS: TEdit
      Left = 160
      Top = 16
      Width = 370
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object lblNCMPISCOFINS: TLabel
      Left = 10
      Top = 44
      Caption = 'NCM'
    end
    object edtNCMPISCOFINS: TEdit
      Left = 96
      Top = 40
      Width = 100
      Height = 21
      ReadOnly = True
      TabStop = False
    end
    object lblEnquadramentoPISCOFINS: TLabel
      Left = 210
      Top = 44
      Caption = 'Enquadramento'
    end
    object DBEdit15: TEdit
      Left = 306
      Top = 40
      Width = 164
      Height = 21
      ReadOnly = True
      TabStop = False
    end
  end
  object pnBotoes: TPanel
    Left = 0
    Top = 380
    Width = 560
    Height = 40
    BevelOuter = bvNone
    object cxButton1: TButton
      Left = 242
      Top = 8
      Width = 75
      Height = 25
      Caption = 'OK'
    end
  end
end

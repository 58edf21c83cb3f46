inherited F_FaturamentoRemessaFormacaoLote: TF_FaturamentoRemessaFormacaoLote
  Caption = 'Remessa Formação Lote'
  Width = 760
  Height = 460
  Position = poScreenCenter
  inherited ToolBar1: TToolBar
    inherited B_Sair: TSpeedButton
      Visible = False
    end
    object B_Ok: TSpeedButton
      Left = 58
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Ok'
      Hint = 'Confirmar Remessa Formação Lote'
      ShowHint = True
      Flat = True
    end
    object B_Cancelar: TSpeedButton
      Left = 118
      Top = 0
      Width = 70
      Height = 26
      Caption = '&Cancelar'
      Hint = 'Cancelar'
      ShowHint = True
      Flat = True
    end
  end
  object Panel1: TPanel
    Align = alTop
    Height = 96
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 8
      Width = 60
      Height = 15
      Caption = 'Romaneio'
    end
    object lblRomaneio: TLabel
      Left = 80
      Top = 8
      Width = 100
      Height = 15
      Caption = '0'
    end
    object Label2: TLabel
      Left = 8
      Top = 36
      Width = 60
      Height = 15
      Caption = 'Pedido'
    end
    object edtPedido: TEdit
      Left = 80
      Top = 32
      Width = 90
      Height = 21
      Text = '0'
    end
    object btnPedido: TButton
      Left = 172
      Top = 32
      Width = 24
      Height = 21
      Caption = '...'
    end
    object lblCliente: TLabel
      Left = 204
      Top = 36
      Width = 300
      Height = 15
    end
    object Label3: TLabel
      Left = 8
      Top = 64
      Width = 60
      Height = 15
      Caption = 'NFe Lote'
    end
    object edtNFe: TEdit
      Left = 80
      Top = 60
      Width = 90
      Height = 21
      Text = '0'
    end
    object btnNFe: TButton
      Left = 172
      Top = 60
      Width = 24
      Height = 21
      Caption = '...'
    end
    object lblNomeDest: TLabel
      Left = 204
      Top = 64
      Width = 300
      Height = 15
    end
    object Label4: TLabel
      Left = 520
      Top = 36
      Width = 70
      Height = 15
      Caption = 'Número RE'
    end
    object edtNumeroRE: TEdit
      Left = 520
      Top = 60
      Width = 200
      Height = 21
    end
  end
  object cxGrid1: TcxGrid
    Align = alClient
    object viewItens: TcxGridDBTableView
      DataController.DataSource = DS_Itens
      object viewItensCODIGO_PRODUTO: TcxGridDBColumn
        Caption = 'Produto'
        DataBinding.FieldName = 'CODIGO_PRODUTO'
        Options.Editing = False
        Width = 80
      end
      object viewItensDESCRICAO_PRODUTO: TcxGridDBColumn
        Caption = 'Descrição'
        DataBinding.FieldName = 'DESCRICAO_PRODUTO'
        Options.Editing = False
        Width = 280
      end
      object viewItensSALDO_REMESSA: TcxGridDBColumn
        Caption = 'Qtde Lote'
        DataBinding.FieldName = 'SALDO_REMESSA'
        Options.Editing = False
        Width = 90
      end
      object viewItensQTDE_EXPORTADA: TcxGridDBColumn
        Caption = 'Qtde Exportada'
        DataBinding.FieldName = 'QTDE_EXPORTADA'
        Width = 100
      end
      object viewItensNUMERO_RE: TcxGridDBColumn
        Caption = 'Número RE'
        DataBinding.FieldName = 'NUMERO_RE'
        Width = 160
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = viewItens
    end
  end
  object pnlAguarde: TPanel
    Align = alClient
    Caption = 'Por favor aguarde... Localizando os dados da NFe Lote Informada'
    Visible = False
  end
end

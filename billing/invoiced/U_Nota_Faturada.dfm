inherited F_Nota_Faturada: TF_Nota_Faturada
  Caption = 'Notas Faturadas'
  Width = 980
  Height = 560
  inherited ToolBar1: TToolBar
    object B_Desfazer: TSpeedButton
      Left = 360
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Desfazer'
      Hint = 'Exclui as Notas Fiscais geradas e volta a situa'#231#227'o do Pedido para Aprovado.'
      ShowHint = True
      Flat = True
      Visible = False
    end
    object b_imprime_nota: TSpeedButton
      Left = 420
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Nota Fiscal'
      ShowHint = True
      Flat = True
    end
    object b_imprime_boleto: TSpeedButton
      Left = 480
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Boleto'
      ShowHint = True
      Flat = True
    end
    object b_imprime_duplicata: TSpeedButton
      Left = 540
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Duplicata'
      ShowHint = True
      Flat = True
    end
    object b_Selecionar: TSpeedButton
      Left = 600
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Selecionar &Todos'
      ShowHint = True
      Flat = True
    end
    object b_volumes: TSpeedButton
      Left = 660
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Alterar Volumes'
      Hint = 'Alterar volumes da nota'
      ShowHint = True
      Flat = True
    end
    object b_Exportacao_Frete: TSpeedButton
      Left = 720
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Gerar CTRC'
      ShowHint = True
      Flat = True
      Visible = False
    end
    object SpeedButton2: TSpeedButton
      Left = 780
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Alterar Obs'
      Hint = 'Alterar Observa'#231#227'o'
      ShowHint = True
      Flat = True
    end
    object SpeedButton1: TSpeedButton
      Left = 840
      Top = 0
      Width = 58
      Height = 26
      Caption = 'Liberar Notas'
      ShowHint = True
      Flat = True
      Visible = False
    end
    object b_ordem_entrega: TSpeedButton
      Left = 900
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Ordem Entrega'
      ShowHint = True
      Flat = True
    end
  end
  object Panel2: TPanel
    Left = 880
    Top = 37
    Width = 100
    Height = 463
    Align = alRight
    BevelOuter = bvNone
    object b_Adiciona: TSpeedButton
      Left = 4
      Top = 4
      Width = 92
      Height = 26
      Caption = '&Adiciona'
      Visible = False
    end
    object b_modifica: TSpeedButton
      Left = 4
      Top = 31
      Width = 92
      Height = 26
      Caption = '&Modifica'
      Visible = False
    end
    object b_excluir: TSpeedButton
      Left = 4
      Top = 58
      Width = 92
      Height = 26
      Caption = '&Exclui'
      Visible = False
    end
    object b_Cancelar: TSpeedButton
      Left = 4
      Top = 93
      Width = 92
      Height = 26
      Caption = '&Cancela'
    end
    object b_receituario: TSpeedButton
      Left = 4
      Top = 120
      Width = 92
      Height = 26
      Caption = '&Receitu'#225'rio'
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 500
    Width = 980
    Height = 60
    Align = alBottom
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 8
      Width = 70
      Height = 15
      Caption = 'Quantidade'
    end
    object Label3: TLabel
      Left = 8
      Top = 26
      Width = 70
      Height = 15
      Caption = '0'
    end
    object Label2: TLabel
      Left = 100
      Top = 8
      Width = 90
      Height = 15
      Caption = 'Valor Total'
    end
    object Label4: TLabel
      Left = 100
      Top = 26
      Width = 110
      Height = 15
      Alignment = taRightJustify
    end
    object Label5: TLabel
      Left = 230
      Top = 8
      Width = 90
      Height = 15
      Caption = 'Peso Total'
    end
    object DBText1: TDBText
      Left = 230
      Top = 26
      Width = 110
      Height = 15
      Alignment = taRightJustify
      DataSource = DS_Peso_Romaneio
      DataField = 'PESO'
    end
    object pnlLegenda: TPanel
      Left = 400
      Top = 4
      Width = 420
      Height = 50
      Caption = '  Legenda:'
      object lblGerada: TLabel
        Left = 80
        Top = 30
        Width = 60
        Height = 15
        Caption = 'Gerada'
        Font.Color = clGreen
      end
      object lblImpressa: TLabel
        Left = 150
        Top = 30
        Width = 60
        Height = 15
        Caption = 'Impressa'
        Font.Color = clWindowText
      end
      object lblCancelada: TLabel
        Left = 220
        Top = 30
        Width = 60
        Height = 15
        Caption = 'Cancelada'
        Font.Color = clGray
      end
      object lblDenegada: TLabel
        Left = 290
        Top = 30
        Width = 60
        Height = 15
        Caption = 'Denegada'
        Font.Color = 10853917
      end
    end
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 37
    Width = 880
    Height = 463
    Align = alClient
    DataSource = DS_Nota_Fiscal
    PopupMenu = PopupMenu2
  end
  object PopupMenu2: TPopupMenu
    object Adiciona1: TMenuItem
      Caption = '&Adiciona'
      ShortCut = 45
    end
    object Modifica1: TMenuItem
      Caption = '&Modifica'
      ShortCut = 13
    end
    object Exclui2: TMenuItem
      Caption = '&Exclui'
      ShortCut = 16430
    end
    object Cancela1: TMenuItem
      Caption = '&Cancela'
      ShortCut = 32835
    end
    object NotaFiscal1: TMenuItem
      Caption = '&Nota Fiscal'
      ShortCut = 32846
    end
    object Boleto1: TMenuItem
      Caption = '&Boleto'
      ShortCut = 32834
    end
    object SelecionarTodos1: TMenuItem
      Caption = 'Selecionar &Todos'
      ShortCut = 32852
    end
    object Duplicata1: TMenuItem
      Caption = '&Duplicata'
      ShortCut = 32836
    end
    object Legenda1: TMenuItem
      Caption = '&Legenda'
      ShortCut = 32844
    end
  end
end

inherited F_DigitacaoPedidoDetalheProdutoExportacao: TF_DigitacaoPedidoDetalheProdutoExportacao
  Caption = 'Detalhe Itens Exportação'
  Width = 560
  Height = 230
  Position = poScreenCenter
  object pnlNota: TPanel
    Align = alClient
    BevelOuter = bvNone
    object Label1: TLabel
      Left = 8
      Top = 6
      Width = 120
      Height = 15
      Caption = 'Nota Entrada'
    end
    object DBEditnota: TDBEdit
      Left = 8
      Top = 24
      Width = 100
      Height = 21
      DataSource = DS_ItemPedidoExportacao
      DataField = 'SEQUENCIAL_NOTA_ENTRADA'
    end
    object btnNE: TSpeedButton
      Left = 110
      Top = 24
      Width = 22
      Height = 21
      Caption = '...'
    end
    object lblNota: TLabel
      Left = 140
      Top = 27
      Width = 380
      Height = 15
    end
    object Label2: TLabel
      Left = 8
      Top = 54
      Width = 200
      Height = 15
      Caption = 'Número Registro Exportação (R.E.)'
    end
    object DBEditRE: TDBEdit
      Left = 8
      Top = 72
      Width = 180
      Height = 21
      DataSource = DS_ItemPedidoExportacao
      DataField = 'NUMERO_RE'
    end
    object Label3: TLabel
      Left = 220
      Top = 54
      Width = 140
      Height = 15
      Caption = 'Quantidade Exportada'
    end
    object DBEditQuantidade: TDBEdit
      Left = 220
      Top = 72
      Width = 120
      Height = 21
      DataSource = DS_ItemPedidoExportacao
      DataField = 'QUANTIDADE_EXPORTADA'
    end
  end
end
